// services tests: being written.
