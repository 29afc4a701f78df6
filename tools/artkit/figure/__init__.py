"""Jointed figures: posed, shaded and packed into a fighter's sprites, palettes and animations.

content/README.md describes the recipes.
"""
