"""The hub: its map, its buttons and its panels."""
