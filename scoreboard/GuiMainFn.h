#pragma once

// The program's main function, run by main() once the application object
// exists and the translation tables are registered: asks for the language,
// then builds the control panel, opens it and runs it until the operator
// quits. The local objects go in reverse order of construction.
void GuiMainFn_();
