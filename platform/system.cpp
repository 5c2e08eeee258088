// system: being written.
