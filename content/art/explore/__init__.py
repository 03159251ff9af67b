"""The exploration screen and the event cards."""
