// Placeholder entry point until the hosts land.
int main() { return 0; }
