// A layer with no sources yet still makes a library.
