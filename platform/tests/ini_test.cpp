// ini tests: being written.
