#!/usr/bin/env python3
"""Fixed rows for the designs of 3 of 4 built on a core of nine numbers and
groups of four, for the annealing RicotturaFisse.cpp to complete.

    python3 tools/catalogo/cinque/NoveEGruppi.py GRUPPI FILE

The numbers 1..9 are read as a 3x3 square with its four parallel classes of
three triples (rows, columns and the two diagonal directions); GRUPPI groups
of four follow from 10 on.  Each group joins its three pairings with three of
the classes, each pairing with its own class (18 rows), and group g leaves
out class g mod 4, so that up to four groups no two leave out the same class.  Then every set of four with two numbers of the core and two of
the groups, or three of the core and one of a group, meets a row in three:
two core numbers in a line of a class one of the groups uses, a line
of every class in some row.  What is left (sets with two or more numbers
outside the groups' pairs, the core's sets without a line, numbers past the
groups) is the annealing's.

How the catalogue's designs were made (g++ -O2 -march=native -std=c++20 -o
/tmp/ricottura tools/catalogo/cinque/RicotturaFisse.cpp; FILE from this
script with 4 groups, passed as --fisse; options --t0 1.5 --t1 0.15
--giro 100000000), then "PiuRighe.py --ordina" for the quoted rows and order:
    26: /tmp/ricottura 26 137 3 4 1 90 o26 --fisse FILE ...   137 rows in 1.2 s
  with --scendi, walking down from about the former count:
    27: 27 158 3 4 2 60 ...   156 rows in 8 s; then
        27 155 3 4 11 600 ... --giro 200000000   153 rows in 330 s
    29: (5 groups) 29 201 3 4 3 60 ...   200 rows in 32 s; a longer run,
        29 200 3 4 5 900 ...   189 rows in 137 s
    24: (3 groups) 24 132 3 4 1 25 ...   110 rows in 4 s
    22: (3 groups) 22 98 3 4 1 30 ...   86 rows in 4 s
    20: (2 groups) 20 71 3 4 1 25 ...   63 rows in 4 s
    19: (2 groups) 19 59 3 4 1 25 ...   55 rows in 3 s
  33 does not take to it: with 6 groups (9 + 24, the 108 rows fixed) "33 310
  3 4 1 1500 ... --giro 100000000" stays at 26 open sets or more after
  200 s; the sets with one number in each of four groups, or a core number
  and three groups, want more rows than the groups save.
What the 189 rows of 29 are (as shipped: core 1 2 3 9 10 11 12 27 28,
groups 4 8 15 29 | 5 6 7 23 | 13 14 20 25 | 16 18 19 26 | 17 21 22 24):
  - the 90 rows of the groups;
  - 64 rows with one number of each group, each triple from three groups in
    exactly one (an orthogonal array of strength 3 on five groups of four):
    the sets of a core number and three groups leave no cheaper way;
  - 10 rows for the core's 54 sets of four with no line and the 144 sets of
    a pair on a line of the class that groups 1 and 5 both leave out with
    one number of each of those groups;
  - 25 rows for the 685 sets of the groups' 20 numbers with two groups of
    two, three of one group and one more, or a whole group.
  No rows serve two of these parts.  cbc proves the third part's 10 least
  (candidates with any number of core numbers, 9 s; relaxation 8.57); the
  relaxation of the last two parts together is 28.57.  The last part on its
  own, as 20 numbers with the 64 array rows held (group g as 4g+1..4g+4):
  at 24 rows RicotturaFisse.cpp "20 88 3 4 SEED 15 OUT --fisse <the 64>
  --inizio <the 25 less one> --t0 0.4-1.2 --t1 0.1 --giro 2000000" stops
  four sets short every time (seeds 3001, 3101-3107), and RigheSat.cerca
  (cadical, the 64 held, 24 free rows) gives no answer in 900 s, nor with
  each group's swap 1-2, 3-4 imposed (12 rows and their images, 600 s).
  The first 154 rows held with 34 free: four or five sets short (seeds
  2960-2962, 20 s); the 90 group rows held, walks of short runs at 188
  (CamminoDiRighe.py, seeds 29101-29109): four short at every step, all
  four sets of two groups of two.  So 188 on this frame wants a last part of 24 rows, or
  a change in the groups' classes.
20 at 62 from the shipped 63 (walks of short runs, seeds 20101-20104 and
20201-20204; --giro 1000000 on a machine giving a run a tenth of a core):
five sets short every time.  Two groups held with random free rows from
66 (seeds 2101-2106, 40 s, --t0 1.5 --t1 0.15 --giro 4000000): 63 once,
64 otherwise; a third group of three numbers (its pairs with three classes,
45 rows held) not even 64; 19's 52 rows plus a number, or 21's 72 less its
least used number 12, walked down with --scendi: 64 and more.
"""
import sys


def classi():
    """The four parallel classes of the square on 1..9."""
    p = lambda i, j: 3 * (i % 3) + (j % 3) + 1  # noqa: E731
    return [[tuple(p(i, j) for j in range(3)) for i in range(3)],
            [tuple(p(i, j) for i in range(3)) for j in range(3)],
            [tuple(p(i, k - i) for i in range(3)) for k in range(3)],
            [tuple(p(i, i + k) for i in range(3)) for k in range(3)]]


def righe(gruppi):
    c = classi()
    r = []
    for g in range(gruppi):
        a, b, x, y = (10 + 4 * g + i for i in range(4))
        usate = [k for k in range(4) if k != g % 4]
        for accoppiamento, k in zip((((a, b), (x, y)), ((a, x), (b, y)), ((a, y), (b, x))), usate):
            r += [tuple(sorted(coppia + t)) for coppia in accoppiamento for t in c[k]]
    return r


def main():
    gruppi, file = int(sys.argv[1]), sys.argv[2]
    r = righe(gruppi)
    with open(file, 'w') as f:
        f.write(''.join(' '.join(map(str, x)) + '\n' for x in r))
    print(len(r))


if __name__ == '__main__':
    main()
