#!/usr/bin/env python3
"""The workbench against one go.exe per sentence and grammar, same machine,
same run: wall time of each, and the answers compared row for row.

  comparar_com_go.py BANCADA GO_EXE WORKDIR FRASES [-j N] [--gramaticas g1.pl,g2.pl] [--rodadas R]

WORKDIR holds the grammars (by default the base and every variant). Both sides run N processes at once
(default: the number of cores), so the comparison is of the work, not of
the parallelism. Each of R rounds (default 3) runs the workbench, then the
go.exe side; every round's figures are printed, and the ratio of the two
medians last, so that one round disturbed by the machine does not decide.
"""
import argparse
import concurrent.futures
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

# The base and every variant of the adaptation buttons.
ALL = ["gram_prim.pl", "gram_sadj01.pl", "gram_sadj02.pl", "gram_sadv01.pl", "gram_sn01.pl",
       "gram_sn02.pl", "gram_sv01.pl", "gram_sv02.pl", "gram_sv03.pl", "gram_sv04.pl",
       "gram_sv05.pl", "gram_sv06.pl"]


def go_answer(go_exe, grammar_path, words, scratch):
    d = tempfile.mkdtemp(dir=scratch)
    try:
        shutil.copyfile(grammar_path, os.path.join(d, "gram.pl"))
        with open(os.path.join(d, "consulta.pl"), "wb") as f:
            f.write(("?- s([" + ",".join(words) + "]).").encode("cp1252"))
        r = subprocess.run([go_exe], cwd=d, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        with open(os.path.join(d, "resultado.pl"), "rb") as f:
            text = f.read().decode("cp1252")
        lines = text.split("\r\n")
        assert lines[-1] == ""
        return r.returncode, lines[:-1]
    finally:
        shutil.rmtree(d, ignore_errors=True)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("bancada")
    p.add_argument("go_exe")
    p.add_argument("workdir")
    p.add_argument("frases")
    p.add_argument("-j", type=int, default=os.cpu_count())
    p.add_argument("--gramaticas", default="")
    p.add_argument("--rodadas", type=int, default=3)
    a = p.parse_args()
    a.bancada, a.go_exe, a.workdir = (os.path.abspath(x) for x in (a.bancada, a.go_exe, a.workdir))
    names = a.gramaticas.split(",") if a.gramaticas else ALL
    grammars = [os.path.join(a.workdir, n) for n in names]
    scratch = tempfile.mkdtemp()
    try:
        bancada_times, go_times, differ_total = [], [], 0
        for round_ in range(a.rodadas):
            report = os.path.join(scratch, "bancada.json")
            t0 = time.monotonic()
            r = subprocess.run([a.bancada, "-q", "-j", str(a.j), "-o", report, a.frases] + grammars,
                               stdout=subprocess.DEVNULL)
            bancada_s = time.monotonic() - t0
            if r.returncode not in (0, 1):
                print("bancada terminou com código", r.returncode, file=sys.stderr)
                return 2
            rows = json.load(open(report, encoding="utf-8"))["linhas"]

            t0 = time.monotonic()
            with concurrent.futures.ThreadPoolExecutor(max_workers=a.j) as pool:
                futures = [pool.submit(go_answer, a.go_exe, os.path.join(a.workdir, row["gramatica"]),
                                       row["palavras"], scratch) for row in rows]
                answers = [f.result() for f in futures]
            go_s = time.monotonic() - t0

            differ = 0
            for row, (code, lines) in zip(rows, answers):
                mine = row["arvores"] + row["mensagens"]
                if code != row["codigo"] or lines != mine:
                    differ += 1
                    if differ <= 10:
                        print("DIFERE:", row["gramatica"], row["frase"], file=sys.stderr)
                        print("  go.exe  (%d): %s" % (code, lines), file=sys.stderr)
                        print("  bancada (%d): %s" % (row["codigo"], mine), file=sys.stderr)
            differ_total += differ
            bancada_times.append(bancada_s)
            go_times.append(go_s)
            print("rodada %d: respostas: %d (%d frases x %d gramáticas), iguais: %d, diferentes: %d"
                  % (round_ + 1, len(rows), len(rows) // max(1, len(grammars)), len(grammars),
                     len(rows) - differ, differ))
            print("rodada %d: bancada: %.1f s   go.exe por frase e gramática: %.1f s   razão: %.1fx  (-j %d)"
                  % (round_ + 1, bancada_s, go_s, go_s / bancada_s, a.j))
        b, g = statistics.median(bancada_times), statistics.median(go_times)
        print("medianas de %d rodadas: bancada: %.2f s   go.exe: %.1f s   razão: %.1fx"
              % (a.rodadas, b, g, g / b))
        return 0 if differ_total == 0 else 1
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
