// SPDX-License-Identifier: MIT
// A viewer program that asks for the C++ run-time: its link must fail.
int* volatile Kept = nullptr;

int main() {
    Kept = new int(1);
    return 0;
}
