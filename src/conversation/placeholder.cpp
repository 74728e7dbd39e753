// Routines of this subsystem that the start-up and main loop call.
