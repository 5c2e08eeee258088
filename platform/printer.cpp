// printer: being written.
