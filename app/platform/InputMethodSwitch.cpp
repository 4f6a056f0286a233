#include "InputMethodSwitch.h"

bool InputMethodSwitch::IsAvailable()
{
    return false;
}

bool InputMethodSwitch::OpenStatus(const QWidget *)
{
    return false;
}

void InputMethodSwitch::SetOpenStatus(QWidget *, bool)
{
}
