"""The equipment store."""
