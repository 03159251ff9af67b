"""The monster album, the detail view and the evolution."""
