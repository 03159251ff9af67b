"""Faults in the content, as opposed to faults of the tool."""


class BakeError(Exception):
    """One fault to a line, each as "file:place: what is wrong"."""


def fail_on(faults):
    if faults:
        raise BakeError("\n".join(faults))
