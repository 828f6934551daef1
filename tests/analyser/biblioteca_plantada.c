/* A library planted in go.exe's working directory under the name of one
   that go.exe links: should the loader ever take it, it leaves the file
   "marcador" there. */
#include <stdio.h>

__attribute__((constructor)) static void Planted(void) {
  FILE* marker = fopen("marcador", "w");
  if (marker != NULL) fclose(marker);
}
