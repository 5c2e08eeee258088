// date: being written.
