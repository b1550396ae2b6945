// A library named as the text maps' module that has none of its entry.
extern "C" int quorinSomethingElse() { return 0; }
