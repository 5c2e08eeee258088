// text: being written.
