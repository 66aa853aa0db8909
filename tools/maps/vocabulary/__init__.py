"""The words that plans are written in. Whatever comes earlier in a plan has first claim to the ground."""
