// Serial ports. CreateFile of "COM<n>:" opens the device that the
// environment variable COM<n> names (COM3=/dev/ttyUSB0, or the path of a
// pty). Without the variable the port does not exist (error 2): the program
// never guesses a device. A path that is missing or is not a terminal device
// is no port either (error 2). Its users retry such a port in silence, so
// the first open of each port that finds no device writes one trace line a
// run: the variable, why it gives no device (not set, or the path and the
// system's reason) and how to set it. A device held by another user is no
// such case and says nothing.
//
// The device is opened exclusively (TIOCEXCL and an flock; a second open
// gives error 5), put in raw mode with XON/XOFF off in both directions so
// that every byte value passes, and starts with the time-outs (0, 0, 0):
// reads wait for the full count. Reads and writes wait only in poll, so that
// no device holds them beyond their time limits. A write goes on until every
// byte is written; on a line that drains no more (a pty nobody reads) it
// fails with ERROR_TIMEOUT (1460), the count written so far kept, once the
// line time of its bytes at the set speed and one second more have passed on
// the kernel clock; until the line takes bytes again, later writes that find
// no room fail at once.
#pragma once

#include <string>

#include "Platform/Kernel/KernelTypes.h"

// The device path configured for a port, or "" when none is.
std::string SerialDevicePath(int nPort);
// The open handle, or INVALID_HANDLE_VALUE with the last error set.
HANDLE OpenSerialPort(int nPort);
// Opens a device by its path, as OpenSerialPort does once it has the path.
HANDLE OpenSerialDevice(const std::string& strDevicePath);
