"""Turns the sources under content/ into the resources that the game reads. The command is bake.py."""
