// The translation unit that builds the window tests' precompiled header.
