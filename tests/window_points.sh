# Where the shell sessions click, in pixels from the window's top left: the
# middle of each control (see the control table in window/form1_layout.h).
# shellcheck shell=bash
option_x=520
option_y=(36 68 100 132 164 252 284) # Option1 ... Option7
darstellen=(596 400)
exit_button=(672 452)
