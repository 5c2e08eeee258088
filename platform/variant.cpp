// variant: being written.
