"""The game's data: hand-edited JSON tables, and the code that expands and checks them."""
