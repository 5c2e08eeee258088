// msgbox: being written.
