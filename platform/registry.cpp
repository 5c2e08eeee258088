// registry: being written.
