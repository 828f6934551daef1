#!/usr/bin/env bash
# Measures the grammars against the coverage goals and prints one line per
# grammar and set (medir_conjunto.sh makes each line):
#   - the base on the everyday sentences and on each construction, the
#     tuning part (*_ajuste.txt) and the held-out part (*_reserva.txt)
#     of medidas/, on the ungrammatical strings (agramaticais_medida.txt:
#     the goal is 0 analysed), on the Bosque lists and on the held-out
#     Bosque sentences (bosque_reserva.txt), and on clause-sized segments of
#     other Bosque sentences (bosque_segmentos_*: a study and a held-out part,
#     of each of two selections of sentences);
#   - every variant on the held-out everyday sentences, and the variants
#     with their own verb group (sv05, sv06) on the held-out clitics.
#   medir_metas.sh GO_EXE WORKDIR [BOSQUE_DIR]
# WORKDIR holds the assembled grammars; BOSQUE_DIR, the lists
# frases-curtas.txt and frases-medias.txt (Bosque, CC BY-SA 4.0).
set -u
if [[ $# -lt 2 ]]; then
  echo "usage: $0 GO_EXE WORKDIR [BOSQUE_DIR]" >&2
  exit 2
fi
go=$1 work=$2 bosque=${3-}
here=$(dirname "$0")
medir() {  # grammar set-file
  printf '%s\t%s\t' "$1" "$(basename "$2" .txt)"
  "$here/medir_conjunto.sh" "$go" "$work/$1.pl" "$2" | tail -n 1
}
for set in cotidiano cliticos relativas adverbiais interrogativas elipse_comparacao \
    sn_antepostos_determinantes sn_complementos sn_concordancia_tempo \
    desconhecidas foco leituras_lexico inversao justapostas completivas infinitivas \
    oracoes_jornal_verbos oracoes_jornal_adjuntos oracoes_jornal_relativas \
    oracoes_jornal_coordenacao sintagmas_jornal_adjetivos sintagmas_jornal_locucoes \
    sintagmas_jornal_numerais sintagmas_jornal_adverbios sintagmas_jornal_apostos \
    oracoes_jornal_conjuncoes sintagmas_jornal2_nomes sintagmas_jornal2_coordenados \
    oracoes_jornal3_relativas_tempo oracoes_jornal3_interrogativas \
    oracoes_jornal3_fala_intercalada oracoes_jornal3_gerundio oracoes_jornal3_verbos \
    oracoes_jornal3_adjuntos oracoes_jornal3_grupo_verbal oracoes_jornal3_sem_preposicao \
    oracoes_jornal3_sp_antes_do_objeto \
    sintagmas_jornal4_pergunta_termo sintagmas_jornal4_adjetivo_coordenados \
    sintagmas_jornal4_entre sintagmas_jornal4_adjetivo_no_lugar_do_nome \
    sintagmas_jornal4_consecutiva sintagmas_jornal4_adverbio_termo \
    sintagmas_jornal4_foco_no_sp_do_nome sintagmas_jornal4_e_nao \
    sintagmas_jornal4_cada_vez_mais \
    sintagmas_jornal3_nomes sintagmas_jornal3_apostos sintagmas_jornal3_numerais \
    sintagmas_jornal3_participios sintagmas_jornal3_substantivados \
    oracoes_jornal4_rotulo oracoes_jornal4_gerundio_pronome oracoes_jornal4_condicao_sem_verbo \
    oracoes_jornal4_infinitivo_com_sujeito oracoes_jornal4_bem_antes_do_objeto \
    oracoes_jornal4_consecutiva oracoes_jornal4_predicativo_antes_do_objeto \
    oracoes_jornal4_pronome_no_auxiliar oracoes_jornal4_sendo_que \
    sintagmas_jornal5_aposto_do_objeto \
    oracoes_jornal6_conectivo_inicial oracoes_jornal6_sujeito_sem_determinante \
    sintagmas_jornal6_a_com_nome sintagmas_jornal6_foco_coordenado \
    sintagmas_jornal6_sn_de_tempo oracoes_jornal6_assim_como \
    nomes_jornal6_nomes_de_pessoa nomes_jornal6_palavras_novas \
    sintagmas_jornal7_pronome_mesmo sintagmas_jornal7_partitivo_sujeito \
    sintagmas_jornal7_tal sintagmas_jornal7_adjetivo_anteposto \
    sintagmas_jornal7_possessivo_posposto sintagmas_jornal7_numeral_outro \
    sintagmas_jornal7_sp_sem_nome nomes_jornal7_nomes_em_falta \
    sintagmas_jornal7_nomes_coordenados sintagmas_jornal7_ordinal_numeral \
    oracoes_jornal7_clivagem oracoes_jornal7_participio_final oracoes_jornal11_pelo_que sintagmas_jornal11_sp_antes_do_segundo_termo \
    oracoes_jornal7_tal_como oracoes_jornal7_oracao_sujeito_nome \
    oracoes_jornal7_grau_antes_do_verbo oracoes_jornal7_acontece_que \
    oracoes_jornal7_clivagem_pronome oracoes_jornal7_nao_antes_do_infinitivo \
    oracoes_jornal7_ha_jogos oracoes_jornal7_aonde oracoes_jornal7_enquanto_isso \
    oracoes_jornal7_nao_so_como oracoes_jornal9_infinitivo_desconhecido \
    oracoes_jornal9_prestes_a oracoes_jornal9_ha_que sintagmas_jornal9_nao_antes_do_nome \
    sintagmas_jornal9_infinitivos_coordenados sintagmas_jornal9_ate_a \
    oracoes_jornal9_foco_no_adverbio_inicial oracoes_jornal9_de_com_infinitivo_e_sujeito \
    nomes_jornal9_nome_do_meio_desconhecido cliticos_jornal9_acusativo_antes_do_infinitivo \
    oracoes_jornal9_tanto_mais_que sintagmas_jornal9_nada_disso \
    nomes_jornal10_sobrenome_comum sintagmas_jornal10_adjetivo_depois_do_sp \
    oracoes_jornal10_predicativo_do_participio oracoes_jornal10_relativa_no_subjuntivo \
    oracoes_jornal10_predicativo_com_pronome oracoes_jornal10_predicativo_adjetivo_do_pronome \
    oracoes_jornal10_sp_antes_do_predicativo; do
  for part in ajuste reserva; do
    medir gram_prim "$here/medidas/${set}_$part.txt"
  done
done
medir gram_prim "$here/medidas/agramaticais_medida.txt"
if [[ -n $bosque ]]; then
  medir gram_prim "$bosque/frases-curtas.txt"
  medir gram_prim "$bosque/frases-medias.txt"
fi
medir gram_prim "$here/medidas/bosque_reserva.txt"
medir gram_prim "$here/medidas/bosque_frases_restantes_estudo.txt"
medir gram_prim "$here/medidas/bosque_segmentos_estudo.txt"
medir gram_prim "$here/medidas/bosque_segmentos_reserva.txt"
medir gram_prim "$here/medidas/bosque_segmentos_longas_estudo.txt"
medir gram_prim "$here/medidas/bosque_segmentos_longas_reserva.txt"
for grammar in "$work"/gram_*.pl; do
  name=$(basename "$grammar" .pl)
  [[ $name == gram_prim ]] && continue
  medir "$name" "$here/medidas/cotidiano_reserva.txt"
done
# The variants with their own verb group place the unstressed pronoun
# themselves: they are measured on the held-out clitic sentences too.
for name in gram_sv05 gram_sv06; do
  medir "$name" "$here/medidas/cliticos_reserva.txt"
done
