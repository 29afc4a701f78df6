"""Draws, synthesises and packs the starter game. Needs only the standard library."""
