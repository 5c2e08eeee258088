// text tests: being written.
