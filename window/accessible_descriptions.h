#pragma once

class Form1;

// What a screen reader is told beyond a control's name: the formula each
// option stands for, and what each plot area shows now.
void describeOptions(Form1& form);
void describePlotAreas(Form1& form);
