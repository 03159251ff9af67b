"""Pictures of the dungeon screens."""
