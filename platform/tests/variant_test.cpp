// variant tests: being written.
