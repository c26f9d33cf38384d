#!/usr/bin/python3
"""Writes the cache files of the 16,384-record Netscape cache that readers_e2e_test times:
    make_timing_cache_files.py DIRECTORY COUNT

The files are written here, natively, because creating thousands of files in one folder
under Wine takes minutes. Their names follow the synthetic records of the test builders
(cache_index_builders.cpp, syntheticRecords): record i has the file "M%07X.ext" with the
extension by i modulo 5; every fifth record, the HTML page, gets a title. The test writes
the "fat.db" naming them.
"""
import os
import shutil
import sys

EXTENSIONS = ['HTM', 'GIF', 'JPG', 'TXT', 'BIN']


def main():
    directory, count = sys.argv[1], int(sys.argv[2])
    shutil.rmtree(directory, ignore_errors=True)
    os.makedirs(directory)
    for i in range(count):
        name = 'M%07X.%s' % (i, EXTENSIONS[i % 5])
        with open(os.path.join(directory, name), 'w') as f:
            f.write('<html><title>Page %s</title></html>' % name if i % 5 == 0 else 'cached bytes %d' % i)


if __name__ == '__main__':
    main()
