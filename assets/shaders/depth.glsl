// Casts shadows.

#ifdef VERTEX
void main() { Place(aPosition); }
#else
void main() {}
#endif
