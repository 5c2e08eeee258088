// error: being written.
