"""The backgrounds of the stages and dungeons."""
