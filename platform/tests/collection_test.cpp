// collection tests: being written.
