"""The interface kit and the drawing helpers that all the art shares."""
