#!/usr/bin/env python3
"""Checks that Windows executables start on a Windows machine with nothing installed beside them.

  scripts/check_executables.py --machine i686|x86_64 --subsystem gui|console EXE...

Reads each file's PE headers and import tables (the ordinary and the delay-loaded ones) and
fails, naming the program and the DLL, when an executable imports a DLL that Windows itself
does not provide (a compiler runtime such as libstdc++-6.dll, say), is built for another
processor or subsystem, or asks for a Windows newer than 7 in its version fields.
Exit status 0 when every file passes, 1 otherwise.
"""
import argparse
import os
import struct
import sys

# DLLs that every Windows from 7 to 11 has in its system folder: kernel, user, GDI, common
# controls and dialogs, shell, registry and security, spooler, crypt and CNG (bcrypt, since
# Windows Vista), OLE, version, sockets,
# input methods and themes, and the C runtime that ships with Windows.
SYSTEM_DLLS = {
    'advapi32.dll', 'bcrypt.dll', 'comctl32.dll', 'comdlg32.dll', 'crypt32.dll', 'gdi32.dll', 'imm32.dll',
    'kernel32.dll', 'msimg32.dll', 'msvcrt.dll', 'ole32.dll', 'oleaut32.dll', 'shell32.dll',
    'shlwapi.dll', 'user32.dll', 'uxtheme.dll', 'version.dll', 'winmm.dll', 'winspool.drv',
    'ws2_32.dll', 'wsock32.dll',
}

MACHINES = {'i686': 0x014C, 'x86_64': 0x8664}
SUBSYSTEMS = {'gui': 2, 'console': 3}
# Windows 7 is version 6.1; the loaders of Windows 8 and later refuse images below 3.10.
OLDEST_SUBSYSTEM, WINDOWS_7 = (3, 10), (6, 1)

IMPORT_DIRECTORY, DELAY_IMPORT_DIRECTORY = 1, 13


class PeError(Exception):
    pass


class PeImage:
    """The parts of a PE file the checks need, read with a bounds check on every field."""

    def __init__(self, data):
        self.data = data
        if self.read(0, 2) != b'MZ':
            raise PeError('not an MZ executable')
        pe = self.u32(0x3C)
        if self.read(pe, 4) != b'PE\0\0':
            raise PeError('no PE signature')
        coff = pe + 4
        self.machine = self.u16(coff)
        section_count = self.u16(coff + 2)
        optional_size = self.u16(coff + 16)
        optional = coff + 20
        magic = self.u16(optional)
        if magic not in (0x10B, 0x20B):
            raise PeError(f'unknown optional header magic {magic:#x}')
        self.os_version = (self.u16(optional + 40), self.u16(optional + 42))
        self.subsystem_version = (self.u16(optional + 48), self.u16(optional + 50))
        self.subsystem = self.u16(optional + 68)
        count_at = optional + (92 if magic == 0x10B else 108)
        directory_count = self.u32(count_at)
        self.directories = [(self.u32(count_at + 4 + 8 * i), self.u32(count_at + 8 + 8 * i))
                            for i in range(min(directory_count, 16))]
        table = optional + optional_size
        self.sections = []
        for i in range(section_count):
            at = table + 40 * i
            virtual_size, virtual_address, raw_size, raw_at = struct.unpack_from(
                '<IIII', self.read(at + 8, 16))
            self.sections.append((virtual_address, max(virtual_size, raw_size), raw_at, raw_size))

    def read(self, offset, size):
        if offset < 0 or offset + size > len(self.data):
            raise PeError(f'truncated at byte {offset}')
        return self.data[offset:offset + size]

    def u16(self, offset):
        return struct.unpack('<H', self.read(offset, 2))[0]

    def u32(self, offset):
        return struct.unpack('<I', self.read(offset, 4))[0]

    def offset_of(self, rva):
        for virtual_address, size, raw_at, raw_size in self.sections:
            if virtual_address <= rva < virtual_address + size and rva - virtual_address < raw_size:
                return raw_at + rva - virtual_address
        raise PeError(f'address {rva:#x} lies in no section')

    def string_at(self, rva):
        start = self.offset_of(rva)
        end = self.data.find(b'\0', start, start + 256)
        if end < 0:
            raise PeError(f'unterminated name at {rva:#x}')
        return self.data[start:end].decode('ascii', 'replace')

    def imported_dlls(self):
        """DLL names of the import and delay-import tables, in table order."""
        names = []
        for index, entry_size, name_field in ((IMPORT_DIRECTORY, 20, 12),
                                              (DELAY_IMPORT_DIRECTORY, 32, 4)):
            if index >= len(self.directories) or self.directories[index][0] == 0:
                continue
            at = self.offset_of(self.directories[index][0])
            while True:
                entry = self.read(at, entry_size)
                if entry == bytes(entry_size):
                    break
                names.append(self.string_at(struct.unpack_from('<I', entry, name_field)[0]))
                at += entry_size
        return names


def problems_of(path, machine, subsystem):
    try:
        with open(path, 'rb') as f:
            image = PeImage(f.read())
        dlls = image.imported_dlls()
    except (OSError, PeError) as e:
        return [f'cannot read it: {e}']
    found = []
    if image.machine != MACHINES[machine]:
        found.append(f'built for machine {image.machine:#06x}, not {machine}')
    if image.subsystem != SUBSYSTEMS[subsystem]:
        found.append(f'subsystem {image.subsystem}, not the {subsystem} subsystem')
    if not OLDEST_SUBSYSTEM <= image.subsystem_version <= WINDOWS_7:
        found.append('subsystem version %d.%d: Windows 7 to 11 need 3.10 to 6.1'
                     % image.subsystem_version)
    if image.os_version > WINDOWS_7:
        found.append('needs Windows %d.%d, newer than Windows 7' % image.os_version)
    found += [f'imports {dll}, which Windows does not provide'
              for dll in dlls if dll.lower() not in SYSTEM_DLLS]
    return found


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    parser.add_argument('--machine', choices=MACHINES, required=True)
    parser.add_argument('--subsystem', choices=SUBSYSTEMS, required=True)
    parser.add_argument('executables', nargs='+')
    args = parser.parse_args(argv)
    failed = False
    for path in args.executables:
        problems = problems_of(path, args.machine, args.subsystem)
        name = os.path.basename(path)
        for problem in problems:
            print(f'{name}: {problem}')
        if not problems:
            print(f'{name}: starts on Windows 7 to 11 with system DLLs only')
        failed = failed or bool(problems)
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
