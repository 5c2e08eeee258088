// currency: being written.
