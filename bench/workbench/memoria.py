#!/usr/bin/env python3
"""Peak resident size of one analysis process of the workbench on a corpus
of 10,000 sentences, against the same on 1,000: no growth per sentence.

  memoria.py BANCADA GRAMMAR CONLLU [N]

The sentences are the treebank's own, then new ones made by shuffling the
words of its sentences (a fixed seed), so that most words and word lists
are new to the process as the run goes on.
"""
import json
import os
import random
import subprocess
import sys
import tempfile
import time


def sentences(conllu, n):
    texts = [l[len("# text = "):].strip() for l in open(conllu, encoding="utf-8") if l.startswith("# text = ")]
    out = list(texts)
    rng = random.Random(10)
    while len(out) < n:
        words = rng.choice(texts).split()
        rng.shuffle(words)
        out.append(" ".join(words[:12]))
    return out[:n]


def run(bancada, grammar, lines):
    with tempfile.TemporaryDirectory() as d:
        path = os.path.join(d, "frases.txt")
        with open(path, "w", encoding="utf-8") as f:
            f.write("\n".join(lines) + "\n")
        report = os.path.join(d, "r.json")
        t0 = time.monotonic()
        subprocess.run([bancada, "-q", "-j", "1", "-o", report, path, grammar], stdout=subprocess.DEVNULL)
        seconds = time.monotonic() - t0
        facts = json.load(open(report, encoding="utf-8"))
        return facts["memoria_maxima_kb"] / 1024, facts["processos"], len(facts["linhas"]), seconds


def main():
    bancada, grammar, conllu = (os.path.abspath(a) for a in sys.argv[1:4])
    n = int(sys.argv[4]) if len(sys.argv) > 4 else 10000
    all_lines = sentences(conllu, n)
    for count in (n // 10, n):
        mb, processes, rows, seconds = run(bancada, grammar, all_lines[:count])
        print("%6d frases: memória máxima de um processo %.0f MB (%d processo(s), %d respostas, %.0f s)"
              % (count, mb, processes, rows, seconds))


if __name__ == "__main__":
    main()
