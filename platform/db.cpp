// db: being written.
