// currency tests: being written.
