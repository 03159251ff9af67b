"""Eggs, weapons, stones and quest items."""
