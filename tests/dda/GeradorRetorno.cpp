// The generator lives in the library (dda/gerador); nothing is left to compile here.
