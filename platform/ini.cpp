// ini: being written.
