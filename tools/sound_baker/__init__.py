"""The sound baker. Checking uses only command, sources and stock, which need nothing but PyYAML."""


class BakeError(Exception):
    """A fault in a source or in what a tool made of it, worded for whoever edits the source."""
