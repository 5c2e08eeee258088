// db tests: being written.
