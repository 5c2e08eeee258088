// collection: being written.
