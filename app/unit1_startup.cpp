// Unit1: the windows that start-up creates, in their order.
#include "unit1.h"
#include "unit3.h"
#include "unit4.h"

void CreateStartupWindows() {
  new TForm1(nullptr);  // stores itself in Form1 before its creation handler runs
  Form3 = new TForm3(nullptr);
  Form4 = new TForm4(nullptr);
}

void DestroyStartupWindows() {
  delete Form4;
  Form4 = nullptr;
  delete Form3;
  Form3 = nullptr;
  delete Form1;  // and the windows it owns
}
