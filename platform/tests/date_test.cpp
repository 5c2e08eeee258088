// date tests: being written.
